// An enum field is stored as its int. A specialisation of FieldEnumCount gives the number of values,
// which run from 0 up to count - 1, so a stored int outside them is refused instead of cast.
#pragma once

namespace engine {

// Specialise with `static constexpr int value` for every enum that a field reader may meet.
template <class Enum>
struct FieldEnumCount;

}  // namespace engine
