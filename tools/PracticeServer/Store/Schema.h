// The tables of the world, as a list of steps that each bring a file one version further.
#pragma once

#include <cstdint>

namespace Practice::Store {

class Database;

namespace Schema {

/// In every world's header, so that no other SQLite file is taken for one.
inline constexpr int32_t kApplicationId = 0x54726e78;

/// The number of steps: the version of a file that has had them all.
int Version();
/// Takes the file through the steps that it has not had, up to `upTo`, in the caller's transaction. Throws
/// StoreError for a version that no step leads to.
void Migrate(Database& database, int upTo = Version());

}  // namespace Schema

}  // namespace Practice::Store
