#pragma once

#include "docs_servicios_export.h"
#include "docs_ondrel/api/entrada.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSettings>
#include <QString>
#include <memory>
#include <optional>

// The app's local choices (folder view, sort order, theme) and each account's recent files,
// kept in the preferences store under "docs.". Every read goes to the store; every change
// emits `cambiado` once.
class DOCS_SERVICIOS_EXPORT Preferencias : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Vista vista READ vista WRITE setVista NOTIFY cambiado)
    Q_PROPERTY(Orden orden READ orden NOTIFY cambiado)
    Q_PROPERTY(bool creciente READ creciente NOTIFY cambiado)
    Q_PROPERTY(Tema tema READ tema WRITE setTema NOTIFY cambiado)

public:
    // QML reads enumeration values only by capitalised names: each value has one as well.
    enum Vista { lista, iconos, Lista = lista, Iconos = iconos };
    Q_ENUM(Vista)
    enum Orden { nombre, tipo, fecha, tamano, Nombre = nombre, Tipo = tipo, Fecha = fecha, Tamano = tamano };
    Q_ENUM(Orden)
    // Stored as "system", "light" and "dark".
    enum Tema { sistema, claro, oscuro, Sistema = sistema, Claro = claro, Oscuro = oscuro };
    Q_ENUM(Tema)

    static constexpr int maximoDeRecientes = 40;

    // Over the user's own preferences store.
    static std::unique_ptr<Preferencias> cargar();
    explicit Preferencias(std::unique_ptr<QSettings> almacen, QObject *parent = nullptr);
    ~Preferencias() override;

    Vista vista() const;
    void setVista(Vista vista);
    Orden orden() const;
    bool creciente() const;
    // Reverses the direction when `orden` is already the order; otherwise takes it with its
    // natural direction (A to Z by name and kind, newest and largest first by date and size).
    Q_INVOKABLE void ordenarPor(Preferencias::Orden orden);
    Tema tema() const;
    void setTema(Tema tema);

    // Newest first. Unreadable JSON gives an empty list; an element of the wrong shape throws.
    QList<Entrada> recientes(const QString &cuenta) const;
    void anotarReciente(const QString &cuenta, const Entrada &entrada);
    // Old path -> new path, or -> nothing for an entry that is gone. What was inside a folder
    // follows it: a recent file under a renamed or moved folder gets the new path, one under a
    // deleted folder is dropped.
    void cambiarRecientes(const QString &cuenta, const QHash<QString, std::optional<QString>> &cambios);

    // A sorted copy: folders first, then by the key, ties by lower-case name A to Z.
    static QList<Entrada> ordenadas(const QList<Entrada> &entradas, Orden orden, bool creciente);

Q_SIGNALS:
    void cambiado();

private:
    void escribirRecientes(const QString &cuenta, const QList<Entrada> &lista);

    std::unique_ptr<QSettings> m_almacen;
};
