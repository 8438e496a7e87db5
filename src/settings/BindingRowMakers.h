#pragma once
#include "settings/ValueBindings.h"

// Row makers for the binding tables; `R` is the record the rows write. A row
// names its control, field and conversion; the event follows from the kind.
namespace ValueBindings {

template <Record R>
struct RowMakers {
    using C = Conversion;

    static constexpr Binding bind(const char *control, const char *event, const char *field, C conversion,
                                  int divisor = 0, int offAt = kNoOff)
    {
        return {control, event, R, field, conversion, divisor, offAt};
    }
    // Popup: the chosen row's index.
    static constexpr Binding row(const char *control, const char *field)
    {
        return bind(control, "Change", field, C::RowIndex);
    }
    // Popup: the chosen row's text.
    static constexpr Binding rowText(const char *control, const char *field)
    {
        return bind(control, "Change", field, C::RowText);
    }
    // Slider stored as is; a divisor shows it divided.
    static constexpr Binding slider(const char *control, const char *field, int divisor = 0)
    {
        return bind(control, "valueChanged", field, C::Value, divisor);
    }
    static constexpr Binding box(const char *control, const char *field)
    {
        return bind(control, "Action", field, C::Checked);
    }
    // Text field kept as typed.
    static constexpr Binding text(const char *control, const char *field)
    {
        return bind(control, "TextChange", field, C::Text);
    }
    // Combo box kept as typed or chosen.
    static constexpr Binding combo(const char *control, const char *field)
    {
        return bind(control, "Change", field, C::Text);
    }
};

} // namespace ValueBindings
