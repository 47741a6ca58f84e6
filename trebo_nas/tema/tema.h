#pragma once

#include "trebo_tema_export.h"
#include "tema/aspecto_de_vidrio.h"
#include "tema/estilos_de_texto.h"
#include "tema/grises.h"
#include "tema/tema_de_la_app.h"

#include <QObject>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The theme the screens are painted with now. The app root chooses `oscuro` (from the person's
// preference or `sistemaOscuro`); the palette then blends to the other brightness in 200 ms, or at
// once with reduced motion. Screens read `Tema.grises`, `Tema.app`, `Tema.vidrio` and `Tema.texto`.
class TREBO_TEMA_EXPORT Tema : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool oscuro READ oscuro WRITE setOscuro NOTIFY oscuroChanged)
    Q_PROPERTY(bool sistemaOscuro READ sistemaOscuro NOTIFY sistemaOscuroChanged)
    Q_PROPERTY(TemaDeLaApp app READ app NOTIFY appChanged)
    Q_PROPERTY(Grises grises READ grises NOTIFY appChanged)
    Q_PROPERTY(AspectoDeVidrio vidrio READ vidrio NOTIFY appChanged)
    Q_PROPERTY(EstilosDeTexto texto READ texto CONSTANT)

public:
    static Tema *instancia();
    static Tema *create(QQmlEngine *, QJSEngine *);

    bool oscuro() const { return m_oscuro; }
    void setOscuro(bool oscuro);
    // Whether the operating system prefers a dark appearance.
    bool sistemaOscuro() const;
    const TemaDeLaApp &app() const { return m_app; }
    const Grises &grises() const { return m_app.grises; }
    const AspectoDeVidrio &vidrio() const { return m_vidrio; }
    EstilosDeTexto texto() const { return EstilosDeTexto::delTema(); }

Q_SIGNALS:
    void oscuroChanged();
    void sistemaOscuroChanged();
    void appChanged();

private:
    Tema();
    void mostrar(qreal haciaOscuro);

    bool m_oscuro = false;
    qreal m_mezcla = 0;
    TemaDeLaApp m_app;
    AspectoDeVidrio m_vidrio;
    QVariantAnimation m_cambio;
};
