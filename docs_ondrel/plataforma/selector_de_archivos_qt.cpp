/*
 * Lets the person pick existing files: the coroutine opens the dialog, waits for its finished
 * signal and returns the paths, or an empty list after a cancel.
 */
#include "selector_de_archivos_qt.h"

#include <QCoroSignal>
#include <QFileDialog>
#include <memory>

QCoro::Task<QStringList> SelectorDeArchivosQt::elegirArchivos()
{
    auto dialogo = std::make_unique<QFileDialog>();
    dialogo->setAcceptMode(QFileDialog::AcceptOpen);
    dialogo->setFileMode(QFileDialog::ExistingFiles);
    dialogo->setWindowModality(Qt::ApplicationModal);
    dialogo->open();
    const int resultado = co_await qCoro(dialogo.get(), &QFileDialog::finished);
    if (resultado != QDialog::Accepted)
        co_return QStringList();
    co_return dialogo->selectedFiles();
}
