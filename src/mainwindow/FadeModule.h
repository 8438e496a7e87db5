#pragma once

class QWidget;

// Animated fades of a whole control; each returns at once.
namespace FadeModule {
void FadeOut(QWidget *control);  // opacity to 0
void FadeIn(QWidget *control);   // opacity to 1
double opacity(const QWidget *control);  // the opacity aimed at (1 when never faded)
} // namespace FadeModule
