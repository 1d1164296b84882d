// What a widget calls when something happens (a click, a new value): a listener list, so a window can
// bind its member to a widget without outliving it (onClick.AddListener(this, &Window::OnOk)).
#pragma once

#include "engine/core/ListenerList.h"

namespace engine {

template <class... Args>
using UiEvent = ListenerList<Args...>;

}  // namespace engine
