#pragma once

#include <string>

#include "engine/object/SceneObject.h"
#include "engine/object/TypeNames.h"
#include "engine/ui/Utf16.h"

namespace jyr::views {

// A widget as error texts name it: "Title_Text (eng::Text)", or empty text
// when the widget is missing.
template <class T>
std::string WidgetText(const T* widget) {
    if (widget == nullptr) return {};
    return widget->Object().Name() + " (" + eng::ReadableTypeName<T>() + ")";
}

// The length of a text in UTF-16 code units, as reading times count it.
inline std::size_t TextLength(const std::string& text) { return eng::ToUtf16(text).size(); }

}  // namespace jyr::views
