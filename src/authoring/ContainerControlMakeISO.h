#pragma once
#include <QWidget>

// The DVD image page: what the batch items share, the disc options, and the
// job's Start, Stop and Cancel. Controls by name.
class ContainerControlMakeISO : public QWidget
{
    Q_OBJECT
public:
    explicit ContainerControlMakeISO(QWidget *parent = nullptr);

    template<class T = QWidget>
    T *control(const char *name) const { return findChild<T *>(QLatin1String(name)); }

    void HUDButtonCancelMakeISO1_Action();
    void HUDButtonStopMakeISO1_Action();
    void HUDButtonStartMakeISO1_Action();
    // The starter's reading of the options.
    struct Choices
    {
        bool removeVOBFiles;
        int palNtscRow, aspectRow, chaptersRow;
    };
    Choices choices() const;
};
