#pragma once
#include <QWidget>

class QLabel;

// A small pop-up panel with a plain-text summary. It closes itself when the user
// clicks elsewhere, and is deleted when it closes.
class SummaryPopover : public QWidget
{
    Q_OBJECT
public:
    explicit SummaryPopover(QWidget *parent);
    // Puts the text in a field of the given size, 10 points in from the top left;
    // the panel is as wide as the field and 20 points higher. Returns the field.
    QLabel *setSummary(const QString &text, int fieldWidth, int fieldHeight);
    // Shows the panel under a screen point, centred on it.
    void showBelow(const QPoint &globalAnchor);

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QLabel *m_field = nullptr;
};
