#pragma once

class QWidget;

// Fades a control in or out over the toolkit's usual animation time and returns at
// once. The control keeps the final opacity: faded out, it stays invisible until
// it is faded in again.
namespace FadeModule {
void FadeIn(QWidget *control);
void FadeOut(QWidget *control);
double opacity(const QWidget *control);  // the opacity aimed at; 1 when never faded
constexpr int DurationMs = 250;
}
