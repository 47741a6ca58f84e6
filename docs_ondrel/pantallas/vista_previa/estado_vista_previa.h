#pragma once

#include "docs_vista_previa_export.h"

#include "docs_ondrel/api/entrada.h"

#include <QList>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqml.h>

// The preview's pages: the files to page through, the page shown (`indice`, first the opened
// file's), which page each file gets, and where a step goes (no wrapping at either end).
class DOCS_VISTA_PREVIA_EXPORT EstadoVistaPrevia : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList entradas READ entradasEnQml WRITE setEntradas NOTIFY entradasChanged)
    Q_PROPERTY(Entrada inicial READ inicial WRITE setInicial NOTIFY entradasChanged)
    Q_PROPERTY(int cuantas READ cuantas NOTIFY entradasChanged)
    Q_PROPERTY(int indice READ indice WRITE setIndice NOTIFY indiceChanged)
    Q_PROPERTY(Entrada actual READ actual NOTIFY indiceChanged)
    Q_PROPERTY(int duracionDePaso READ duracionDePaso NOTIFY duracionDePasoChanged)

public:
    enum Pagina { Imagen, Pdf, Video, Audio, Texto, SinVista };
    Q_ENUM(Pagina)

    // Paging takes this long, or nothing when the system asks for reduced motion.
    static constexpr int duracion = 220;

    explicit EstadoVistaPrevia(QObject *parent = nullptr);

    QVariantList entradasEnQml() const;
    void setEntradas(const QVariantList &entradas);
    void setEntradas(const QList<Entrada> &entradas);
    QList<Entrada> entradas() const { return m_entradas; }
    Entrada inicial() const { return m_inicial; }
    void setInicial(const Entrada &inicial);
    int cuantas() const { return int(m_entradas.size()); }
    int indice() const { return m_indice; }
    void setIndice(int indice);
    Entrada actual() const;
    int duracionDePaso() const;

    Q_INVOKABLE Entrada entrada(int i) const;
    // The page a step of +1 or −1 lands on, or −1 when it would leave the list.
    Q_INVOKABLE int destino(int paso) const;
    Q_INVOKABLE static EstadoVistaPrevia::Pagina paginaDe(const Entrada &entrada);

    // The index of the first entry with `ruta`, or 0.
    static int indiceInicial(const QList<Entrada> &entradas, const QString &ruta);

Q_SIGNALS:
    void entradasChanged();
    void indiceChanged();
    void duracionDePasoChanged();

private:
    void colocar();

    QList<Entrada> m_entradas;
    Entrada m_inicial;
    int m_indice = 0;
};
