#pragma once

#include "docs_piezas_export.h"
#include "docs_ondrel/api/corte.h"
#include "docs_ondrel/servicios/cache_de_miniaturas.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <map>
#include <memory>

// Where the icons of entries get their thumbnails: from the account's pictures on disk at once,
// else asked of the NAS (`traer`), a few at a time in the order the icons asked, then kept on
// disk. An icon that stops wanting its picture before it arrived withdraws its request, which is
// aborted when it is on its way. A picture the NAS refuses, or that cannot be read, is not asked
// for again while this object lives. Icons get a file address, which the image view decodes
// off the UI thread at the icon's size.
class DOCS_PIEZAS_EXPORT FuenteDeMiniaturas : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("given by the app")

public:
    using Clave = CacheDeMiniaturas::Clave;
    using AlLlegar = std::function<void(const QUrl &archivo)>;

    // Requests to the NAS on their way at once, at most: the rest wait, so that a folder's
    // listing, an open or an upload never queues behind hundreds of pictures.
    static constexpr int enVueloMaximo = 4;

    // `nas` names the NAS in the keys of the pictures kept in `cache`.
    FuenteDeMiniaturas(QString nas, std::shared_ptr<CacheDeMiniaturas> cache, QObject *padre = nullptr);
    ~FuenteDeMiniaturas() override;

    // The picture's file when it is on disk; it is then not asked for.
    std::optional<QUrl> enDisco(const Clave &clave);
    // The NAS refused it or it could not be read.
    bool fallida(const Clave &clave) const;
    // Asks the NAS for it; `alLlegar` gets its file, or an empty address when it failed. The
    // number given withdraws the request (`retirar`); `alLlegar` is then never called.
    quint64 pedir(const Clave &clave, AlLlegar alLlegar);
    void retirar(quint64 pedido);
    // The picture of that file could not be decoded: once from disk, it is dropped and asked for
    // again; after that it is taken as refused. Gives whether to ask again.
    bool noSeLeyo(const Clave &clave);

    // What went to the NAS so far: requests started, and the most on their way at once.
    int pedidosHechos() const { return m_hechos; }
    int maximoEnVuelo() const { return m_maximoEnVuelo; }
    int enVuelo() const { return m_enVuelo; }

protected:
    // The encoded picture of `ruta`'s thumbnail, `lado` pixels on its longer side. Throws on
    // failure: ErrorDocs when the NAS answered with a refusal. `corte` stops it.
    virtual QCoro::Task<QByteArray> traer(QString ruta, int lado, QPointer<Corte> corte) = 0;

private:
    struct Pendiente
    {
        Clave clave;
        AlLlegar alLlegar;
        QPointer<Corte> corte; // set while on its way
    };

    void avanzar();
    QCoro::Task<> cumplir(quint64 numero, Clave clave, QPointer<Corte> corte);

    const QString m_nas;
    const std::shared_ptr<CacheDeMiniaturas> m_cache;
    std::map<quint64, Pendiente> m_pendientes; // in the order asked
    quint64 m_ultimo = 0;
    int m_enVuelo = 0;
    int m_hechos = 0;
    int m_maximoEnVuelo = 0;
    QSet<QString> m_fallidas;
    QSet<QString> m_releidas;
};
