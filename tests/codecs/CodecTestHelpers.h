#pragma once
#include <QComboBox>
#include <QStringList>

#include "codecs/CodecSetter.h"


namespace CodecTest {

// A list's rows, in order.
inline QStringList rowsOf(QComboBox *c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

// The real window, with the order in which the handlers were raised.
struct Recorder : setCodecWindows::WindowTarget {
    using WindowTarget::WindowTarget;
    QStringList order;
    void raise(QWidget *c, const QString &event, double value) override
    {
        order << c->objectName();
        WindowTarget::raise(c, event, value);
    }
};

} // namespace CodecTest
