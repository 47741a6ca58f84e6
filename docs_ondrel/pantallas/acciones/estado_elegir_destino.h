#pragma once

#include "docs_acciones_export.h"

#include "docs_ondrel/api/lugar.h"
#include "docs_ondrel/piezas/alcance_docs.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqml.h>

// The destination picker for moving and copying: where it is (`camino`, empty at the list of
// places), what it lists there (places, or the subfolders of the current folder), whether the
// current folder may receive the entries, and whether it may be chosen.
class DOCS_ACCIONES_EXPORT EstadoElegirDestino : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AlcanceDocs *alcance READ alcance WRITE setAlcance NOTIFY alcanceChanged)
    Q_PROPERTY(bool copiar READ copiar WRITE setCopiar NOTIFY cambiado)
    Q_PROPERTY(QStringList origenes READ origenes WRITE setOrigenes NOTIFY cambiado)
    Q_PROPERTY(QString titulo READ titulo NOTIFY cambiado)
    Q_PROPERTY(bool arriba READ arriba NOTIFY cambiado)
    Q_PROPERTY(QString carpeta READ carpeta NOTIFY cambiado)
    Q_PROPERTY(Estado estado READ estado NOTIFY cambiado)
    Q_PROPERTY(QVariantList filas READ filas NOTIFY cambiado)
    Q_PROPERTY(bool escribible READ escribible NOTIFY cambiado)
    Q_PROPERTY(bool confirmable READ confirmable NOTIFY cambiado)
    Q_PROPERTY(QString textoConfirmar READ textoConfirmar NOTIFY cambiado)

public:
    enum Estado { Cargando, Fallo, Listo };
    Q_ENUM(Estado)

    struct Paso
    {
        QString nombre;
        QString ruta;
    };

    explicit EstadoElegirDestino(QObject *parent = nullptr);

    AlcanceDocs *alcance() const { return m_alcance; }
    void setAlcance(AlcanceDocs *alcance);
    bool copiar() const { return m_copiar; }
    void setCopiar(bool copiar);
    QStringList origenes() const { return m_origenes; }
    void setOrigenes(const QStringList &origenes);

    QString titulo() const;
    bool arriba() const { return m_camino.isEmpty(); }
    QString carpeta() const { return arriba() ? QString() : m_camino.constLast().ruta; }
    Estado estado() const { return m_estado; }
    // Each row: "nombre", "ruta", "habilitada", "lugar" (a place at the top) and, for a place,
    // "tipo" (TipoDeLugar) and, for a folder, "entrada".
    QVariantList filas() const { return m_filas; }
    bool escribible() const { return m_escribible; }
    bool confirmable() const;
    QString textoConfirmar() const;

    // Enters a place or a subfolder.
    Q_INVOKABLE void entrar(const QString &ruta, const QString &nombre);
    // Drops the last step.
    Q_INVOKABLE void volver();
    Q_INVOKABLE void recargar();

    // A folder that is one of `origenes` or lies inside one cannot receive them.
    static bool dentroDeOrigenes(const QString &ruta, const QStringList &origenes);
    // The text before the last "/", "" when there is none.
    static QString padreDe(const QString &ruta);
    // Inside a folder, writable, not among nor inside the origins, and no origin already there.
    static bool confirmable(bool dentro, const QString &carpeta, bool escribible, const QStringList &origenes);

Q_SIGNALS:
    void alcanceChanged();
    void cambiado();

private:
    QCoro::Task<void> pedir(quint64 vuelta);

    QPointer<AlcanceDocs> m_alcance;
    bool m_copiar = false;
    QStringList m_origenes;
    QList<Paso> m_camino;
    Estado m_estado = Cargando;
    QVariantList m_filas;
    bool m_escribible = false;
    quint64 m_vuelta = 0;
};
