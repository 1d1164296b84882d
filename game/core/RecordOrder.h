// Execution order of the save root, the catalogue and the records: each is ready before the next
// needs it, and all of them before any manager (order 0) starts and reads them.
#pragma once

namespace game::record_order {

inline constexpr int kSaveRoot = -300;
inline constexpr int kCatalogue = -250;
inline constexpr int kRecords = -200;

}  // namespace game::record_order
