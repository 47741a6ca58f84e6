#pragma once

#include "docs_pantallas_export.h"

#include "docs_ondrel/api/contenido.h"
#include "docs_ondrel/pantallas/modelo_de_entradas.h"
#include "docs_ondrel/piezas/alcance_docs.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The folder screen's rules: loading the folder (on first show, on request, after each change
// and whenever an upload into this very folder finishes), its entries sorted by the person's
// order off the UI thread, what the body shows, selection mode and which actions it allows.
class DOCS_PANTALLAS_EXPORT EstadoCarpeta : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AlcanceDocs *alcance READ alcance WRITE setAlcance NOTIFY alcanceCambio)
    Q_PROPERTY(QString ruta READ ruta WRITE setRuta NOTIFY rutaCambio)
    Q_PROPERTY(ModeloDeEntradas *modelo READ modelo CONSTANT)
    Q_PROPERTY(Estado estado READ estado NOTIFY cambio)
    Q_PROPERTY(bool pidiendo READ pidiendo NOTIFY cambio)
    Q_PROPERTY(bool escribible READ escribible NOTIFY cambio)
    Q_PROPERTY(bool seleccionando READ seleccionando NOTIFY cambio)
    Q_PROPERTY(int cuantasElegidas READ cuantasElegidas NOTIFY cambio)
    Q_PROPERTY(QString tituloDeSeleccion READ tituloDeSeleccion NOTIFY cambio)
    Q_PROPERTY(bool puedeCompartir READ puedeCompartir NOTIFY cambio)

public:
    // What the body shows: the first load pending, the first load failed, an empty folder, or
    // the entries. QML reads the capitalised names.
    enum Estado { esperando, fallo, vacia, lista, Esperando = esperando, Fallo = fallo, Vacia = vacia, Lista = lista };
    Q_ENUM(Estado)

    explicit EstadoCarpeta(QObject *parent = nullptr);

    AlcanceDocs *alcance() const { return m_alcance; }
    void setAlcance(AlcanceDocs *alcance);
    QString ruta() const { return m_ruta; }
    void setRuta(const QString &ruta);
    ModeloDeEntradas *modelo() const { return m_modelo; }
    Estado estado() const;
    bool pidiendo() const { return m_pedidos > 0; }
    bool escribible() const { return m_contenido && m_contenido->escribible(); }
    bool seleccionando() const { return m_seleccionando; }
    int cuantasElegidas() const { return int(m_elegidas.size()); }
    QString tituloDeSeleccion() const;
    // Share needs something selected, and only files.
    bool puedeCompartir() const;

    // Asks the service for the folder again.
    Q_INVOKABLE void cargar();
    // A tap: in selection mode it selects or unselects the entry and gives false; otherwise it
    // gives true, and the screen opens the entry.
    Q_INVOKABLE bool tocar(int fila);
    Q_INVOKABLE void empezarAElegir();
    Q_INVOKABLE void terminarDeElegir();
    Q_INVOKABLE void elegirTodas();
    // After a completed change through the actions: selection mode ends and the folder reloads.
    Q_INVOKABLE void alCambiar();

    Q_INVOKABLE Entrada entradaEn(int fila) const;
    // The selected entries in the order shown.
    Q_INVOKABLE QVariantList elegidasEnOrden() const;
    // Records the file at `fila` as recent and gives what the preview opens with.
    Q_INVOKABLE QVariantMap abrirArchivo(int fila);

    // Takes a listing as if the service had given it (the screen's tests and pictures).
    void recibir(const Contenido &contenido);
    Q_INVOKABLE void mostrar(bool escribible, const QVariantList &entradas);

Q_SIGNALS:
    void alcanceCambio();
    void rutaCambio();
    void cambio();
    // The entries are sorted and shown (after each listing and each change of order).
    void ordenadas();

private:
    static QCoro::Task<> pedir(QPointer<EstadoCarpeta> estado, QPointer<ClienteDocs> cliente, QString ruta);
    static QCoro::Task<> ordenar(QPointer<EstadoCarpeta> estado, QList<Entrada> entradas, int orden,
                                 bool creciente, int turno);
    void ordenarDeNuevo();
    void alOrdenCambiado();
    void ponerElegidas(QSet<QString> elegidas);

    ModeloDeEntradas *m_modelo;
    QPointer<AlcanceDocs> m_alcance;
    QString m_ruta;
    std::optional<Contenido> m_contenido;
    bool m_error = false;
    bool m_mostrada = false;
    int m_pedidos = 0;
    int m_turnoDeOrden = 0;
    std::optional<std::pair<int, bool>> m_ordenUsado;
    QSet<QString> m_elegidas;
    bool m_seleccionando = false;
    QMetaObject::Connection m_llegadas;
    QMetaObject::Connection m_preferencias;
};
