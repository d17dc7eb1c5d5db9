#pragma once

#include <string>
#include <string_view>

namespace tessaly {

// Whether some client owns `name` on the bus at `busAddress`, asked once over a private
// connection that waits at most `timeoutMs` for each answer. False when no bus answers there,
// it refuses the connection, or it does not answer in time.
bool BusNameHasOwner(const std::string& busAddress, std::string_view name, int timeoutMs = 500);

}  // namespace tessaly
