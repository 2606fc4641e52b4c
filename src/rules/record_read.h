#pragma once

#include <cstdint>
#include <vector>

namespace dawnforge::record_read {

// A loaded record takes its array lengths from the stored text, so an element a formula
// asks for may not be there: it then reads as never set (0 or false).
template <class T>
T At(const std::vector<T>& v, int32_t i) {
    return i >= 0 && static_cast<size_t>(i) < v.size() ? T(v[static_cast<size_t>(i)]) : T{};
}

// A catalogue row by id, or an all-zero row for an id the table lacks (content the checks
// would have refused; the rules still must not read past it).
template <class Map>
const typename Map::mapped_type& Row(const Map& table, int32_t id) {
    static const typename Map::mapped_type kEmpty{};
    const auto it = table.find(id);
    return it == table.end() ? kEmpty : it->second;
}

}  // namespace dawnforge::record_read
