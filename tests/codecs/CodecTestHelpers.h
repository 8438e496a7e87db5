#pragma once
#include <QComboBox>
#include <QStringList>


namespace CodecTest {

// A list's rows, in order.
inline QStringList rowsOf(QComboBox *c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

} // namespace CodecTest
