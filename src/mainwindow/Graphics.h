#pragma once
#include "platform/Shadow.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

#include <vector>

class QPainter;

// Drawing state kept between calls the way the window's paint routines expect:
// a current colour, font, size, bold, transparency (0 opaque .. 100 invisible) and
// pen width, plus a drop shadow that applies to every step until cleared or until
// the saved state is restored. Coordinates are whole pixels, y downward; text is
// placed by its baseline.
class Graphics
{
public:
    Graphics(QPainter &painter, int width, int height);
    ~Graphics();

    QPainter &painter() { return m_p; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }

    QColor ForeColor{0, 0, 0};
    QString TextFont;
    double TextSize = 12;   // pixels; 0 means the system size
    bool Bold = false;
    double Transparency = 0;
    int PenWidth = 1;

    void FillRect(double x, double y, double w, double h);
    void FillRoundRect(double x, double y, double w, double h, double arcW, double arcH);
    void DrawLine(double x1, double y1, double x2, double y2);
    void FillOval(double x, double y, double w, double h);
    void DrawOval(double x, double y, double w, double h);
    // A pie from the centre: angles in radians, 0 to the right, growing clockwise.
    void FillArc(double cx, double cy, double w, double h, double start, double arc, const QColor &fill);
    void DrawPicture(const QImage &picture, double x, double y);
    void DrawPicture(const QImage &picture, double x, double y, double w, double h,
                     double sx, double sy, double sw, double sh);
    // With a width above 0 the text is shortened to fit it.
    void DrawString(const QString &text, double x, double y, double width = 0);
    double StringWidth(const QString &text);

    // Save and restore the whole drawing state, shadow included; images are drawn
    // unsmoothed after setSmoothImages(false).
    void SaveState();
    void RestoreState();
    void setSmoothImages(bool on);

    void SetShadow(double dx, double dy, double blur, const QColor &colour);
    void ClearShadow();
    const ShadowSpec &shadow() const { return m_shadow; }

    QFont currentFont() const;

private:
    void prepare(bool fill);
    // `content` names what the step draws relative to the top left of `bounds`,
    // so its shadow is drawn from the kept ones.
    void drawStep(const QRectF &bounds, const QString &content, const std::function<void(QPainter &)> &step);

    QPainter &m_p;
    int m_width;
    int m_height;
    ShadowSpec m_shadow;
    struct Saved { ShadowSpec shadow; bool smooth; };
    std::vector<Saved> m_saved;
    bool m_smooth = true;
};
