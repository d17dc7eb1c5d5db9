/*
 * Looks up a screen model's elements by kind with a linear scan; Shows is Find tested against
 * null.
 */
#include "practice/screens/screen_model.h"

#include <algorithm>

namespace tessaly {

bool ScreenModel::Shows(ElementKind kind) const {
    return Find(kind) != nullptr;
}

const Element* ScreenModel::Find(ElementKind kind) const {
    const auto it = std::find_if(elements.begin(), elements.end(),
                                 [kind](const Element& e) { return e.kind == kind; });
    // The first match in drawing order wins; the pointer dangles once `elements` reallocates.
    return it == elements.end() ? nullptr : &*it;
}

}  // namespace tessaly
