#pragma once

#include "docs_acciones_export.h"

#include "docs_ondrel/piezas/alcance_docs.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqml.h>

class Acciones;

// Files and folders dropped from the system onto a folder: files go to the upload queue, a folder
// is made on the server (or an existing one of that name is used) and its tree follows, each
// folder's files queued once the folder exists. Links are not followed, and names the server
// would refuse (a leading dot) are left out. Failures are told through `acciones`.
class DOCS_ACCIONES_EXPORT SoltarArchivos : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AlcanceDocs *alcance READ alcance WRITE setAlcance NOTIFY cambiado)
    Q_PROPERTY(Acciones *acciones READ acciones WRITE setAcciones NOTIFY cambiado)

public:
    using QObject::QObject;

    AlcanceDocs *alcance() const { return m_alcance; }
    void setAlcance(AlcanceDocs *alcance);
    Acciones *acciones() const { return m_acciones; }
    void setAcciones(Acciones *acciones);

    // Whether any of the addresses is a local file or folder.
    Q_INVOKABLE static bool aceptable(const QList<QUrl> &direcciones);
    Q_INVOKABLE void soltar(const QList<QUrl> &direcciones, const QString &carpeta);
    QCoro::Task<void> soltarAhora(QList<QUrl> direcciones, QString carpeta);

    // "carpeta/nombre" without a doubled "/".
    static QString unir(const QString &carpeta, const QString &nombre);

Q_SIGNALS:
    void cambiado();

private:
    // Makes `local`'s folder inside `carpeta` and queues its tree; false when it failed.
    QCoro::Task<bool> subirCarpeta(QString local, QString carpeta);
    void fallar(std::exception_ptr fallo);

    QPointer<AlcanceDocs> m_alcance;
    QPointer<Acciones> m_acciones;
};
