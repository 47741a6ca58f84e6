/*
 * Asks for a save path without blocking: the dialog is set up, opened, and the coroutine sleeps
 * until its finished signal brings the result.
 */
#include "dialogo_guardar_qt.h"

#include <QCoroSignal>
#include <QDir>
#include <QFileDialog>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <memory>

QCoro::Task<QString> DialogoGuardarQt::elegirDestino(QString nombreSugerido, QString tipo)
{
    auto dialogo = std::make_unique<QFileDialog>();
    dialogo->setAcceptMode(QFileDialog::AcceptSave);
    dialogo->setFileMode(QFileDialog::AnyFile);
    dialogo->setWindowModality(Qt::ApplicationModal);
    dialogo->setDirectory(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
    // An unknown or empty type sets no filter; a known one is offered together with the general
    // binary type.
    if (QMimeDatabase().mimeTypeForName(tipo).isValid())
        dialogo->setMimeTypeFilters({tipo, QStringLiteral("application/octet-stream")});
    dialogo->selectFile(nombreSugerido);
    dialogo->open();
    const int resultado = co_await qCoro(dialogo.get(), &QFileDialog::finished);
    // Read while the dialog still exists; it is destroyed when the coroutine ends.
    const QStringList elegidos = dialogo->selectedFiles();
    if (resultado != QDialog::Accepted || elegidos.isEmpty())
        co_return QString();
    co_return elegidos.constFirst();
}
