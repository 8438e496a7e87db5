#include "mainwindow/Graphics.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Step = std::function<void(Graphics &, double x, double y)>;

// `step` drawn at (x, y) with a shadow, on a black canvas.
QImage drawn(const Step &step, double x, double y)
{
    QImage img(420, 220, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::black);
    QPainter p(&img);
    Graphics g(p, img.width(), img.height());
    g.ForeColor = QColor(230, 230, 230);
    g.TextFont = QStringLiteral("Helvetica");
    g.TextSize = 14;
    g.SetShadow(2, 3, 6, QColor(255, 0, 0, 200));
    step(g, x, y);
    return img;
}

QImage fresh(const Step &step, double x, double y)
{
    clearShadowCache();
    return drawn(step, x, y);
}

QImage picture(QRgb colour)
{
    QImage img(24, 16, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    for (int y = 4; y < 12; ++y)
        for (int x = 2; x < 20; ++x)
            img.setPixel(x, y, colour);
    return img;
}

} // namespace

// A shadow drawn from the kept ones is the shadow made afresh, wherever the same
// content is drawn again (other rows, the same fraction of a pixel or another).
TEST(GraphicsShadow, KeptShadowsMatchFreshOnesAtEveryPlace)
{
    const QImage pic = picture(qRgba(0, 200, 0, 255));
    const struct { const char *name; Step step; } cases[] = {
        {"rect", [](Graphics &g, double x, double y) { g.FillRect(x, y, 40, 20); }},
        {"round", [](Graphics &g, double x, double y) { g.FillRoundRect(x, y, 60, 24, 12, 12); }},
        {"line", [](Graphics &g, double x, double y) { g.PenWidth = 2; g.DrawLine(x, y + 20, x + 50, y); }},
        {"oval", [](Graphics &g, double x, double y) { g.FillOval(x, y, 30, 30); }},
        {"ring", [](Graphics &g, double x, double y) { g.DrawOval(x, y, 30, 30); }},
        {"arc", [](Graphics &g, double x, double y) { g.FillArc(x + 20, y + 20, 40, 40, 0, 2.0, Qt::white); }},
        {"picture", [pic](Graphics &g, double x, double y) { g.DrawPicture(pic, x, y); }},
        {"scaled picture", [pic](Graphics &g, double x, double y) { g.DrawPicture(pic, x, y, 48, 32, 0, 0, 24, 16); }},
        {"text", [](Graphics &g, double x, double y) { g.DrawString(QStringLiteral("Encoding 42 %"), x, y + 20); }},
        {"cut text", [](Graphics &g, double x, double y) { g.DrawString(QStringLiteral("a long file name.mov"), x, y + 20, 60); }},
    };
    // Drawn first at `from`, then again at `to`.
    const struct { QPointF from, to; } moves[] = {
        {{30, 20}, {230, 120}}, {{30.5, 20.25}, {231.5, 121.25}}, {{30, 20}, {30.5, 20.25}}, {{30.5, 20.5}, {30, 20}},
    };
    for (const auto &c : cases) {
        for (const auto &m : moves) {
            clearShadowCache();
            drawn(c.step, m.from.x(), m.from.y());
            const QImage kept = drawn(c.step, m.to.x(), m.to.y());
            EXPECT_EQ(kept, fresh(c.step, m.to.x(), m.to.y())) << c.name << " at " << m.to.x() << "," << m.to.y();
        }
    }
}

// A change of what is drawn (text, colour, picture pixels, shadow) makes a new shadow.
TEST(GraphicsShadow, ChangedContentMakesANewShadow)
{
    QImage pic = picture(qRgba(0, 200, 0, 255));
    const Step text = [](Graphics &g, double x, double y) { g.DrawString(QStringLiteral("00:10:00"), x, y + 20); };
    const Step otherText = [](Graphics &g, double x, double y) { g.DrawString(QStringLiteral("00:10:01"), x, y + 20); };
    const Step faint = [](Graphics &g, double x, double y) {
        g.Transparency = 60;
        g.FillRect(x, y, 40, 20);
    };
    const Step rect = [](Graphics &g, double x, double y) { g.FillRect(x, y, 40, 20); };
    const Step blurred = [](Graphics &g, double x, double y) {
        g.SetShadow(2, 3, 12, QColor(255, 0, 0, 200));
        g.FillRect(x, y, 40, 20);
    };
    const Step pictureStep = [&pic](Graphics &g, double x, double y) { g.DrawPicture(pic, x, y); };

    const struct { const char *name; Step first, second; } cases[] = {
        {"text", text, otherText}, {"transparency", rect, faint}, {"blur", rect, blurred},
    };
    for (const auto &c : cases) {
        clearShadowCache();
        const QImage before = drawn(c.first, 30, 20);
        const QImage after = drawn(c.second, 30, 20);
        EXPECT_NE(after, before) << c.name;
        EXPECT_EQ(after, fresh(c.second, 30, 20)) << c.name;
    }

    // The same picture object changed in place.
    clearShadowCache();
    const QImage before = drawn(pictureStep, 30, 20);
    for (int x = 0; x < 24; ++x)
        pic.setPixel(x, 0, qRgba(0, 0, 255, 255));
    const QImage after = drawn(pictureStep, 30, 20);
    EXPECT_NE(after, before);
    EXPECT_EQ(after, fresh(pictureStep, 30, 20));
}
