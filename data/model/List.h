#pragma once

#include <memory>
#include <vector>

namespace jyr::model {

// A list field of a data record. Null is an absent list (the file had no
// wrapper element), which readers must tell apart from an empty list. The
// list is shared: a query that answers "the list itself" hands out this
// very object.
template <class T>
using List = std::shared_ptr<std::vector<T>>;

template <class T>
List<T> NewList() {
    return std::make_shared<std::vector<T>>();
}

}  // namespace jyr::model
