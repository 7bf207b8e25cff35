#pragma once

#include <QColor>
#include <QWidget>

// A filled, bordered rectangle; other controls can lie in it.
class Rectangle : public QWidget
{
    Q_OBJECT

public:
    explicit Rectangle(QWidget* parent);

    void SetFillColor(const QColor& color);
    void SetBorder(int width, const QColor& color);
    QColor FillColor() const { return m_fill; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_fill = Qt::white;
    QColor m_border = Qt::black;
    int m_borderWidth = 1;
};
