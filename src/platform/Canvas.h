#pragma once

#include <QPixmap>
#include <QWidget>

// A drawing area that shows its backdrop picture, or nothing.
class Canvas : public QWidget
{
    Q_OBJECT

public:
    explicit Canvas(QWidget* parent);

    void SetBackdrop(const QPixmap& picture);
    QPixmap Backdrop() const { return m_backdrop; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_backdrop;
};
