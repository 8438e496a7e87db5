#pragma once
#include <QColor>
#include <QRectF>

#include <functional>

class QPainter;

// A soft drop shadow behind whatever a drawing step paints: the step is drawn
// once into an offscreen mask, the mask is tinted and blurred and laid under the
// real drawing at the given offset (y grows downward, as on screen).
struct ShadowSpec
{
    double dx = 0;
    double dy = 0;
    double blur = 0;     // radius of the blur in pixels
    QColor colour;       // alpha 0 draws nothing
    bool active() const { return colour.isValid() && colour.alpha() > 0; }
};

// The colour of a packed value whose bytes from the top are transparency (0 opaque,
// 255 fully transparent), red, green and blue.
QColor shadowColour(quint32 packed);

// Paints the shadow of `draw` (which would paint inside `bounds`, in the painter's
// coordinates) and then `draw` itself. Without an active shadow it only draws.
// A non-empty `content` names what `draw` paints relative to the top left of
// `bounds` (shape, text, picture, colours); the blurred shadow is then kept and
// reused wherever the same content is drawn again, on any row, and made anew
// only when the content changes.
void paintWithShadow(QPainter &painter, const ShadowSpec &shadow, const QRectF &bounds,
                     const std::function<void(QPainter &)> &draw, const QString &content = QString());

// Empties the kept shadows (tests compare a kept shadow with a fresh one).
void clearShadowCache();
