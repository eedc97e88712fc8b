#pragma once

// The small controls the windows are built from: a label that paints its
// caption as plain text, a picture control, and a circle. Clicks follow the
// desktop's rule: a press and release over the control is a click, and the
// second press of a double-click is a double-click only, never a click.

#include <QColor>
#include <QImage>
#include <QWidget>

#include <functional>

class QMouseEvent;

// Mouse handling shared by the controls.
class TMouseControl : public QWidget {
public:
    using QWidget::QWidget;

    std::function<void(QWidget *Sender)> OnClick;
    std::function<void(QWidget *Sender)> OnDblClick;
    std::function<void(QWidget *Sender)> OnMouseEnter;
    std::function<void(QWidget *Sender)> OnMouseLeave;
    // Position in the control's own pixels; reported also outside it while
    // a button pressed over it is held.
    std::function<void(QWidget *Sender, int X, int Y)> OnMouseMove;

protected:
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;
    void mouseDoubleClickEvent(QMouseEvent *Event) override;
    void mouseMoveEvent(QMouseEvent *Event) override;
    void enterEvent(QEnterEvent *Event) override;
    void leaveEvent(QEvent *Event) override;

private:
    bool FPressed = false;
    bool FInDoubleClick = false;
};

class TLabel : public TMouseControl {
public:
    explicit TLabel(QWidget *Parent);

    // The caption is shown exactly as it is: no markup, no access keys;
    // control characters show as visible symbols.
    void SetCaption(const QString &Caption);
    const QString &Caption() const { return FCaption; }

    void SetFontColor(const QColor &Color);
    const QColor &FontColor() const { return FFontColor; }
    // Opaque labels fill their box with a colour; transparent ones show
    // what lies beneath.
    void SetOpaque(const QColor &Background);
    void SetCentred(bool Centred);
    // An auto-sized label takes the size of its caption, from its top-left.
    void SetAutoSize(bool AutoSize);

    // What the caption looks like on screen, for display and for tests.
    static QString Displayed(const QString &Caption);

protected:
    void paintEvent(QPaintEvent *Event) override;
    void changeEvent(QEvent *Event) override;

private:
    void AdjustSize();

    QString FCaption;
    QColor FFontColor{0, 0, 0};
    bool FOpaque = false;
    QColor FBackground;
    bool FCentred = false;
    bool FAutoSize = false;
};

class TImage : public TMouseControl {
public:
    explicit TImage(QWidget *Parent);
    // Shows a picture, taking its size.
    void SetPicture(const QImage &Picture);
    const QImage &Picture() const { return FPicture; }

protected:
    void paintEvent(QPaintEvent *Event) override;

private:
    QImage FPicture;
};

// A circle as large as the box's smaller side, centred in the box.
class TShape : public QWidget {
public:
    TShape(QWidget *Parent, const QColor &Brush, const QColor &Pen);

protected:
    void paintEvent(QPaintEvent *Event) override;

private:
    QColor FBrush, FPen;
};
