#pragma once
#include <QWidget>

#include <memory>

class QLabel;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class batchObject;

// The console output of one batch item: made hidden when first asked for (the
// text and title live in the item until then), titled with the output's name
// at each job start, its text replaced by the job's timers.
// Save, Print and Clear act on its own item (held weakly, never by index).
// Closing only hides it unless the application quits; the item's removal deletes it.
class TerminalWindow : public QWidget
{
    Q_OBJECT
public:
    explicit TerminalWindow(QWidget *parent = nullptr);

    // The item's window, made hidden on first use with the item's text and title.
    static TerminalWindow *of(batchObject &item);

    QPlainTextEdit *TerminalScreen = nullptr;
    QWidget *CanvasSwitch = nullptr;
    QLabel *Label1 = nullptr;
    QPushButton *PushButton1 = nullptr;  // Save
    QPushButton *PushButton2 = nullptr;  // Print
    QPushButton *PushButton3 = nullptr;  // Clear
    qint64 TerminalBatchNumber = 0;
    // False: the view follows the end of the text ("Track progress" on).
    bool TerminalFollowSwitch = false;

    void setItem(const std::shared_ptr<batchObject> &item) { m_item = item; }
    std::shared_ptr<batchObject> item() const { return m_item.lock(); }

    // Replaces the whole text; the end comes into view while tracking is on.
    void setText(const QString &text);
    // The line the view starts at to show the end: the end's line, one less from line 3 on.
    static int followLine(int endLine) { return endLine > 2 ? endLine - 1 : endLine; }

    void toggleFollow();
    // Writes the text unchanged (UTF-8, nothing added); false when the file cannot be made.
    bool saveTo(const QString &path) const;
    // Lays the text out 540 points wide, at most 720 points a page.
    void PrintText(QPrinter &printer) const;
    void Clear();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void followEnd();
    void save();
    void print();
    bool converting() const;
    std::weak_ptr<batchObject> m_item;
    bool m_quitting = false;
};
