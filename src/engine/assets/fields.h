#pragma once

/// Lists, in a public section, the members of a type that content may set. Each is read from the key of its own
/// name, and keeps its default when that key is absent:
///
///     struct TornadoData {
///         Vector3 StartPosition;
///         float FinishX = 0;
///         FIELDS(StartPosition, FinishX)
///     };
#define FIELDS(...)                                      \
    template <class Visitor>                             \
    void ListFields([[maybe_unused]] Visitor&& visit) {  \
        ENGINE_FOR_EACH(ENGINE_VISIT_FIELD, __VA_ARGS__) \
    }

/// The same for a type that adds fields to those of its base.
#define FIELDS_WITH_BASE(Base, ...)                      \
    template <class Visitor>                             \
    void ListFields(Visitor&& visit) {                   \
        Base::ListFields(visit);                         \
        ENGINE_FOR_EACH(ENGINE_VISIT_FIELD, __VA_ARGS__) \
    }

#define ENGINE_VISIT_FIELD(field) visit(#field, this->field);

// Applies a macro to each of up to 80 arguments: every rescan unrolls one more step.
#define ENGINE_FOR_EACH(macro, ...) __VA_OPT__(ENGINE_RESCAN(ENGINE_STEP(macro, __VA_ARGS__)))
#define ENGINE_STEP(macro, first, ...) macro(first) __VA_OPT__(ENGINE_STEP_AGAIN ENGINE_PARENTHESES(macro, __VA_ARGS__))
#define ENGINE_STEP_AGAIN() ENGINE_STEP
#define ENGINE_PARENTHESES ()
#define ENGINE_RESCAN(...) ENGINE_RESCAN_16(ENGINE_RESCAN_16(ENGINE_RESCAN_16(ENGINE_RESCAN_16(__VA_ARGS__))))
#define ENGINE_RESCAN_16(...) ENGINE_RESCAN_4(ENGINE_RESCAN_4(ENGINE_RESCAN_4(ENGINE_RESCAN_4(__VA_ARGS__))))
#define ENGINE_RESCAN_4(...) ENGINE_RESCAN_1(ENGINE_RESCAN_1(ENGINE_RESCAN_1(ENGINE_RESCAN_1(__VA_ARGS__))))
#define ENGINE_RESCAN_1(...) __VA_ARGS__

namespace engine {
class Content;
}
