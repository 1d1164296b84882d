// Switches the console sink off for a scope, so that nothing reads a line unless the test attaches a
// sink: the state in which a line must cost nothing. The console level is put back when the scope ends.
#pragma once

#include "engine/core/QuietConsole.h"

namespace testsupport {

using NoLogReaders = engine::QuietConsole;

}  // namespace testsupport
