// How long a role's name may be, as the new-role form takes it. The practice server holds the names that its
// commands give to this too, so that every role it makes is one that a player could have made.
#pragma once

#include <cstddef>

/// The most bytes of GBK that the form's name field takes: seven Chinese characters, or fourteen letters and digits.
inline constexpr size_t kMostRoleNameBytes = 14;
