#pragma once

// ENGINE_FIELDS(Type, a, b, c) inside a struct or class declares, once, the fields that data may
// set. It defines
//     template <class V> void VisitFields(V& v);
//     template <class V> void VisitFields(V& v) const;
// which call v.Field("a", a); v.Field("b", b); v.Field("c", c); in declaration order. JSON records,
// scene files, clones and dumps are all visitors over this one list, so they can never disagree
// about which fields exist or in which order they are written.
//
// A visitor needs only: template <class T> void Field(const char* name, T& value) (T is const in
// the const overload). Up to 340 fields are supported.

#define ENGINE_FIELDS(Type, ...)                                                                   \
    using EngineFieldsType = Type;                                                                 \
    template <class EngineVisitor> void VisitFields(EngineVisitor& engineVisitor) {                \
        (void)engineVisitor; /* a record may declare no fields */                                  \
        ENGINE_DETAIL_FOR_EACH(ENGINE_DETAIL_VISIT_FIELD, __VA_ARGS__)                             \
    }                                                                                              \
    template <class EngineVisitor> void VisitFields(EngineVisitor& engineVisitor) const {          \
        (void)engineVisitor;                                                                       \
        ENGINE_DETAIL_FOR_EACH(ENGINE_DETAIL_VISIT_FIELD, __VA_ARGS__)                             \
    }

#define ENGINE_DETAIL_VISIT_FIELD(field) engineVisitor.Field(#field, field);

// Deferred-expansion FOR_EACH: each field needs one more rescan, and the nested ENGINE_DETAIL_EXPAND
// levels give about 340 of them.
#define ENGINE_DETAIL_PARENS ()
#define ENGINE_DETAIL_EXPAND(...) ENGINE_DETAIL_EXPAND4(ENGINE_DETAIL_EXPAND4(ENGINE_DETAIL_EXPAND4(ENGINE_DETAIL_EXPAND4(__VA_ARGS__))))
#define ENGINE_DETAIL_EXPAND4(...) ENGINE_DETAIL_EXPAND3(ENGINE_DETAIL_EXPAND3(ENGINE_DETAIL_EXPAND3(ENGINE_DETAIL_EXPAND3(__VA_ARGS__))))
#define ENGINE_DETAIL_EXPAND3(...) ENGINE_DETAIL_EXPAND2(ENGINE_DETAIL_EXPAND2(ENGINE_DETAIL_EXPAND2(ENGINE_DETAIL_EXPAND2(__VA_ARGS__))))
#define ENGINE_DETAIL_EXPAND2(...) ENGINE_DETAIL_EXPAND1(ENGINE_DETAIL_EXPAND1(ENGINE_DETAIL_EXPAND1(ENGINE_DETAIL_EXPAND1(__VA_ARGS__))))
#define ENGINE_DETAIL_EXPAND1(...) __VA_ARGS__

#define ENGINE_DETAIL_FOR_EACH(macro, ...)                                                         \
    __VA_OPT__(ENGINE_DETAIL_EXPAND(ENGINE_DETAIL_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define ENGINE_DETAIL_FOR_EACH_STEP(macro, first, ...)                                             \
    macro(first) __VA_OPT__(ENGINE_DETAIL_FOR_EACH_AGAIN ENGINE_DETAIL_PARENS(macro, __VA_ARGS__))
#define ENGINE_DETAIL_FOR_EACH_AGAIN() ENGINE_DETAIL_FOR_EACH_STEP
