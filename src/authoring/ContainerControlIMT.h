#pragma once
#include <QWidget>

// The images-to-movie page: the image sequence's counter format, first and
// last number, frame rate, image time, movie length, loop and transparency.
class ContainerControlIMT : public QWidget
{
    Q_OBJECT
public:
    explicit ContainerControlIMT(QWidget *parent = nullptr);

    template<class T = QWidget>
    T *control(const char *name) const { return findChild<T *>(QLatin1String(name)); }

    QString InputFileForITM;  // the sequence's input, quoted for the shell
};
