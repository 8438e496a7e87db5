#pragma once
#include "tools/TimeCore.h"

#include <QWidget>

#include <array>

class QLineEdit;
class QLabel;
class QToolButton;

// The pair of small arrows beside a time; neither button takes the focus, so
// the chosen field stays chosen.
class UpDownArrows : public QWidget
{
    Q_OBJECT
public:
    explicit UpDownArrows(QWidget *parent = nullptr);
    QToolButton *up = nullptr;
    QToolButton *down = nullptr;

signals:
    void Up();
    void Down();
};

// A time as hours : minutes : seconds . frames in four read-only fields; a
// click chooses a field, the arrows step it within the limits. The rules live
// in SelectorCore; this widget shows its texts.
class TimeSelector : public QWidget
{
    Q_OBJECT
public:
    explicit TimeSelector(QWidget *parent = nullptr);

    QLineEdit *Hours = nullptr;
    QLineEdit *Minutes = nullptr;
    QLineEdit *Seconds = nullptr;
    QLineEdit *Frames = nullptr;
    UpDownArrows *UpDownArrows1 = nullptr;

    TimeValue curDate() const { return m_core.curDate(); }
    void setCurDate(TimeValue value);
    // setCurDate, then seconds, minutes and hours rewritten with two digits.
    void setCurDatePadded(TimeValue value);
    TimeValue minDate() const { return m_core.minDate; }
    void setMinDate(TimeValue value) { m_core.minDate = value; }
    TimeValue maxDate() const { return m_core.maxDate; }
    void setMaxDate(TimeValue value) { m_core.maxDate = value; }
    qint64 Frame() const { return m_core.Frame(); }
    void setFrame(qint64 frame);
    qint64 SelectedBox() const { return m_core.SelectedBox; }
    // Writes a field's text through its rule (hours 0 .. frames 3).
    void writeField(int field, const QString &text);
    QString fieldText(int field) const { return m_core.fields[field]; }

    void updateData();

signals:
    void Changed(TimeSelector *sender);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void stepBy(int delta);
    void mirror();
    void markChosen();
    SelectorCore m_core;
    std::array<QLineEdit *, 4> m_fields{};
};
