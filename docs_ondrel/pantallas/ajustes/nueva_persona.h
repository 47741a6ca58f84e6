#pragma once

#include "docs_ajustes_export.h"

#include "docs_ondrel/pantallas/ajustes/lista_de_personas.h"
#include "docs_ondrel/piezas/alcance_docs.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The add-person sheet: its fields, its checks before anything is sent, the request and the
// message under the form. Any edit of a field clears the message. When the request ends the
// people list (`lista`) is asked again, even when the sheet was closed meanwhile.
class DOCS_AJUSTES_EXPORT NuevaPersona : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AlcanceDocs *alcance READ alcance WRITE ponerAlcance NOTIFY alcanceChanged)
    Q_PROPERTY(ListaDePersonas *lista MEMBER m_lista)
    Q_PROPERTY(QString nombre READ nombre WRITE ponerNombre NOTIFY cambio)
    Q_PROPERTY(QString correo READ correo WRITE ponerCorreo NOTIFY cambio)
    Q_PROPERTY(QString clave READ clave WRITE ponerClave NOTIFY cambio)
    Q_PROPERTY(QString rol READ rol WRITE ponerRol NOTIFY cambio)
    Q_PROPERTY(bool ocupado READ ocupado NOTIFY cambio)
    Q_PROPERTY(QString error READ error NOTIFY cambio)

public:
    static constexpr int largoMinimoDeClave = 8;

    using QObject::QObject;

    AlcanceDocs *alcance() const { return m_alcance; }
    void ponerAlcance(AlcanceDocs *alcance);
    QString nombre() const { return m_nombre; }
    void ponerNombre(const QString &nombre);
    QString correo() const { return m_correo; }
    void ponerCorreo(const QString &correo);
    QString clave() const { return m_clave; }
    void ponerClave(const QString &clave);
    QString rol() const { return m_rol; }
    void ponerRol(const QString &rol);
    bool ocupado() const { return m_ocupado; }
    QString error() const { return m_error; }

    // One or more characters other than "@", white space, "/" and "\", "@", such characters, a
    // dot and such characters again; the text is trimmed first.
    static bool pareceCorreo(const QString &texto);
    // Counted in code points, white space included.
    static bool claveSuficiente(const QString &clave);
    // The message when the form is not complete; empty when it can be sent.
    QString faltante() const;

    Q_INVOKABLE void agregar();

Q_SIGNALS:
    void alcanceChanged();
    void cambio();
    // The server added the person (a map with the fields of a person).
    void agregada(const QVariantMap &persona);

private:
    QCoro::Task<> enviar(ClienteCasa casa, QPointer<ListaDePersonas> lista, QString nombre, QString usuario,
                         QString clave, QString rol);
    void editar(QString &campo, const QString &valor);

    QPointer<AlcanceDocs> m_alcance;
    QPointer<ListaDePersonas> m_lista;
    QString m_nombre;
    QString m_correo;
    QString m_clave;
    QString m_rol = QStringLiteral("usuario");
    bool m_ocupado = false;
    QString m_error;
};
