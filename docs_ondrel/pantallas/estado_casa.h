#pragma once

#include "docs_pantallas_export.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The rules of the home shell: which section shows, which place of the side bar is marked, the
// second tap that takes a section back to its first screen, and the width under which the shell
// takes the phone layout. The stacks themselves are the screen's; this says what to do with them.
class DOCS_PANTALLAS_EXPORT EstadoCasa : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Seccion seccion READ seccion NOTIFY cambio)
    Q_PROPERTY(QString lugarAbierto READ lugarAbierto NOTIFY cambio)

public:
    // In this order, which is also the order of the stacks. QML reads the capitalised names.
    enum Seccion { recientes, explorar, ajustes, Recientes = recientes, Explorar = explorar, Ajustes = ajustes };
    Q_ENUM(Seccion)

    static constexpr int anchoDeEscritorio = 700;

    using QObject::QObject;

    Seccion seccion() const { return m_seccion; }
    QString lugarAbierto() const { return m_lugarAbierto; }

    // Shows the section; when it already shows, its stack goes back to its first screen.
    Q_INVOKABLE void ir(EstadoCasa::Seccion seccion);
    // Opens a place (`nombre`, `ruta`) from the side bar: Browse shows it alone on its stack.
    Q_INVOKABLE void abrirLugar(const QVariantMap &lugar);
    // The phone layout: narrower than 700 logical pixels.
    Q_INVOKABLE static bool esTelefono(qreal ancho) { return ancho < anchoDeEscritorio; }

Q_SIGNALS:
    void cambio();
    // The stack of `seccion` must go back to its first screen.
    void aLaRaiz(EstadoCasa::Seccion seccion);
    // Browse's stack, back at its first screen, must show the folder of this one step.
    void abrirCarpeta(const QVariantMap &paso);

private:
    Seccion m_seccion = explorar;
    QString m_lugarAbierto;
};
