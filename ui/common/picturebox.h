#pragma once

#include <QFrame>

class QPicture;

// A display box that stretches a stored picture to its own width and height independently.
// It shows the picture it was given (not a copy) until another replaces it.
class PictureBox : public QFrame {
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);

    // nullptr leaves the box as it is: a choice without a picture keeps the current one.
    void setPicture(const QPicture *picture);
    const QPicture *picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const QPicture *m_picture = nullptr;
};
