#pragma once

#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/engine/object_ref.h"
#include "platform/engine/vec.h"

namespace dawnforge {

class Component;

// The one value a named message may carry ("SetDamage" an int, "GetDamage_Hit" an int[3],
// "Death_Last_Monster_Pos" a position, ...). A variant, so sending never allocates.
using MessageValue = std::variant<std::monostate, bool, int, float, double, std::string,
                                  std::array<int, 3>, Vec2, Vec3, ObjectRef>;

namespace message_detail {

template <class M>
struct MethodTraits;
template <class C, class R>
struct MethodTraits<R (C::*)()> {
    using Class = C;
    static constexpr int kArity = 0;
    using Arg = void;
};
template <class C, class R, class A>
struct MethodTraits<R (C::*)(A)> {
    using Class = C;
    static constexpr int kArity = 1;
    using Arg = std::remove_cvref_t<A>;
};

// Numbers convert among themselves (a sender's int reaches a float parameter); anything
// else must match exactly.
template <class Arg>
bool Extract(const MessageValue& value, Arg& out) {
    if (const Arg* exact = std::get_if<Arg>(&value)) {
        out = *exact;
        return true;
    }
    if constexpr (std::is_arithmetic_v<Arg>) {
        return std::visit(
            [&out](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_arithmetic_v<V>) {
                    out = static_cast<Arg>(v);
                    return true;
                } else {
                    return false;
                }
            },
            value);
    } else {
        return false;
    }
}

}  // namespace message_detail

// One entry of a component's table of message handlers.
struct MessageHandler {
    std::string name;
    // Returns false when the value does not fit the handler's parameter.
    bool (*invoke)(Component& self, const MessageValue& value) = nullptr;
};

}  // namespace dawnforge
