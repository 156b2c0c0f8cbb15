#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct JavaVM_;

/// Static calls into the Java host. The desktop client has no virtual machine, and every method is "not found".
namespace Java {

/// An argument or a result: void, boolean, int, float, double or String (in UTF-8).
using Value = std::variant<std::monostate, bool, int32_t, float, double, std::string>;

/// Called by the host when it loads the client.
void SetVirtualMachine(JavaVM_* machine);

/// Whether a host loaded the client; the desktop client runs without one.
bool HasVirtualMachine();

/// Calls a static method, as in CallStatic("java/lang/Math", "max", "(II)I", {1, 2}). Gives nothing when there is no
/// virtual machine, class or method; also, with a logged error, when the arguments do not fit or the method throws.
std::optional<Value> CallStatic(const std::string& className, const std::string& method, const std::string& signature,
                                const std::vector<Value>& arguments = {});

}  // namespace Java
