/*
 * Runs a modal demo options dialog built from stack objects on each call; its choices are never
 * read, and the function returns once the dialog closes.
 */
#include "settingsdialog.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

void showSettingsDialog(QWidget *window)
{
    // Locals are destroyed in reverse order: each widget leaves the dialog before the dialog goes.
    QDialog dialog(window);
    dialog.setWindowTitle(QStringLiteral("Tùy chọn · Demo"));
    // Adding a widget to this layout reparents it to the dialog; the reverse destruction order
    // takes it out again before the dialog deletes its children.
    QVBoxLayout layout(&dialog);
    QLabel heading(QStringLiteral("THIẾT LẬP TRÌNH DIỄN"));
    layout.addWidget(&heading);
    QCheckBox sounds(QStringLiteral("Âm thanh giao diện"));
    // sounds starts checked and autoEnter unchecked on every call, because nothing is stored.
    sounds.setChecked(true);
    layout.addWidget(&sounds);
    QCheckBox autoEnter(QStringLiteral("Tự động vào game sau cập nhật"));
    layout.addWidget(&autoEnter);
    QLabel note(QStringLiteral("Các tùy chọn chỉ minh họa, không ghi cấu hình game."));
    layout.addWidget(&note);
    QPushButton agree(QStringLiteral("Đồng ý"));
    layout.addWidget(&agree);
    // Only this button accepts; closing the window rejects. The result is dropped either way.
    QObject::connect(&agree, &QAbstractButton::clicked, &dialog, &QDialog::accept);
    // A sheet set on the dialog also reaches every child label, check box and button.
    dialog.setStyleSheet(QStringLiteral(
        "QDialog{background:#182426;} QLabel,QCheckBox{color:#ecdbb2;padding:8px;} "
        "QPushButton{padding:10px;background:#b98c42;color:#181a16;}"));
    // Blocks in a local event loop until the dialog is accepted or closed; the stack objects are
    // destroyed on return.
    dialog.exec();
}
