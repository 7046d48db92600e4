#pragma once
#include <cstddef>
#include <vector>

namespace engine {

namespace detail {

struct FieldSources {
    std::vector<const void*>& sources;
    template <class F> void Field(const char*, const F& value) { sources.push_back(&value); }
};

struct FieldAssigner {
    const std::vector<const void*>& sources;
    std::size_t next = 0;
    template <class F> void Field(const char*, F& value) { value = *static_cast<const F*>(sources[next++]); }
};

} // namespace detail

// Copies every field a record or component declares (ENGINE_FIELDS / ENGINE_COMPONENT) from one
// object to another of the same type, in declaration order; anything not declared stays. So a
// copy can never miss a field that was added to the declaration.
template <class T> void CopyFields(T& to, const T& from) {
    if (&to == &from) return;
    std::vector<const void*> sources;
    detail::FieldSources collect{sources};
    from.VisitFields(collect);
    detail::FieldAssigner assign{sources};
    to.VisitFields(assign);
}

} // namespace engine
