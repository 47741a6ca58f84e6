// servidor_prueba: a Docs server for tests and the demo, on 127.0.0.1.
#include "servidor_prueba/servidor.h"

#include <QCoreApplication>
#include <QTimer>

#include <atomic>
#include <csignal>
#include <cstdio>

namespace {
// Set by the signal handler and read by the timer in `main`, so it is atomic: the two may
// interleave at any point.
std::atomic<bool> terminar = false;

// Only stores the flag, because a signal handler may not call into Qt; the timer in `main` turns
// the flag into `quit()`.
void alTerminar(int) { terminar = true; }

void decir(const QString &texto) { std::fputs(qPrintable(texto + QLatin1Char('\n')), stdout); }

// The return value is the process's exit status: 2 with the text on stderr for a problem, 0 with
// the text on stdout when `problema` is null, as for --help.
int uso(const char *problema)
{
    if (problema)
        std::fprintf(stderr, "servidor_prueba: %s\n", problema);
    std::fputs("Usage: servidor_prueba --raiz DIR [--puerto 8091] [--demo] [--nas ID] [--tls CERT KEY]\n"
               "                       [--vence SECONDS] [--direccion URL]... [--direccion-segura URL]\n"
               "                       [--cuota BYTES]\n"
               "  --raiz DIR        where the household lives (files, recycle bin, uploads, state)\n"
               "  --demo            fill an empty root with the demo household and print its people\n"
               "  --nas ID          the NAS identity (\"\" for none; default nas-demo)\n"
               "  --tls CERT KEY    serve https with these PEM files\n"
               "  --vence SECONDS   life of access tokens (default 900)\n"
               "  --direccion URL   an address for /api/direcciones (repeat for more)\n"
               "  --direccion-segura URL  the https address the welcome answer advertises\n"
               "  --cuota BYTES     how much the NAS folders may hold\n",
               problema ? stderr : stdout);
    return problema ? 2 : 0;
}

// Both limits are inclusive. `*salida` is written even when the answer is false (0 for text that
// is no number), so callers use it only after true.
bool numero(const QString &texto, qint64 minimo, qint64 maximo, qint64 *salida)
{
    bool bien = false;
    *salida = texto.toLongLong(&bien);
    return bien && *salida >= minimo && *salida <= maximo;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    prueba::OpcionesServidor opciones;
    // Set before the arguments are read, so that --puerto replaces it.
    opciones.puerto = 8091;
    const QStringList args = app.arguments().mid(1);
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        // Captures `i` by reference and so counts from the option being read: `valor(1)` is the
        // argument after it, `valor(2)` the next. Past the end it gives an empty string.
        auto valor = [&](int cual = 1) { return i + cual < args.size() ? args.at(i + cual) : QString(); };
        qint64 n = 0;
        if (a == QLatin1String("-h") || a == QLatin1String("--help") || a == QLatin1String("--ayuda"))
            return uso(nullptr);
        // Handled before the check below, since it takes no value and may come last.
        if (a == QLatin1String("--demo")) {
            opciones.demo = true;
            continue;
        }
        // Every option from here on needs at least one value, so an unknown option in last place
        // also gets this message.
        if (i + 1 >= args.size())
            return uso("an option is missing its value");
        // A number out of range makes its condition false and falls through to the final else:
        // "--puerto 70000" ends as "bad option or value: --puerto".
        if (a == QLatin1String("--raiz"))
            opciones.raiz = valor();
        else if (a == QLatin1String("--puerto") && numero(valor(), 1, 65535, &n))
            opciones.puerto = quint16(n);
        else if (a == QLatin1String("--nas"))
            opciones.nas = valor();
        else if (a == QLatin1String("--vence") && numero(valor(), 1, 365 * 24 * 3600, &n))
            opciones.venceAcceso = int(n);
        else if (a == QLatin1String("--direccion"))
            opciones.direcciones.append(valor());
        else if (a == QLatin1String("--direccion-segura"))
            opciones.direccionSegura = valor();
        else if (a == QLatin1String("--cuota") && numero(valor(), 0, qint64(1) << 52, &n))
            opciones.cuota = n;
        else if (a == QLatin1String("--tls") && i + 2 < args.size()) {
            // Both values must be read before the extra `++i`, as `valor` follows `i`. With --tls
            // at 0 it reads 1 and 2; this step, the one after the chain and the loop's own take
            // `i` to 3.
            opciones.certificado = valor(1);
            opciones.clave = valor(2);
            ++i;
        } else
            return uso(qPrintable(QStringLiteral("bad option or value: %1").arg(a)));
        ++i;
    }
    // Catches both a missing --raiz and one given as an empty string.
    if (opciones.raiz.isEmpty())
        return uso("--raiz is required");

    prueba::ServidorPrueba servidor(opciones);
    // A failed start exits with 1, so that a script can tell it from the 2 of a wrong command
    // line.
    if (!servidor.arrancar()) {
        std::fprintf(stderr, "servidor_prueba: could not start (root %s, port %d)\n",
                     qPrintable(opciones.raiz), int(opciones.puerto));
        return 1;
    }
    // The three strings go in one `arg` call, which replaces them in a single pass: a "%1" inside
    // the root's path stays as it is.
    decir(QStringLiteral("Docs server at %1 (NAS %2), root %3")
              .arg(servidor.direccion().toString(), opciones.nas.isEmpty() ? QStringLiteral("without identity") : opciones.nas,
                   opciones.raiz));
    if (opciones.demo) {
        using namespace prueba::demo;
        decir(QStringLiteral("Demo household:"));
        decir(QStringLiteral("  administrador  %1  %2 / %3  (test passkey: %4)")
                  .arg(QString::fromUtf8(nombreAna), QString::fromUtf8(usuarioAna), QString::fromUtf8(claveAna),
                       QString::fromUtf8(llaveAna)));
        decir(QStringLiteral("  usuario        %1  %2 / %3  (NAS space /homes/%4)")
                  .arg(QString::fromUtf8(nombreBeto), QString::fromUtf8(usuarioBeto), QString::fromUtf8(claveBeto),
                       QString::fromUtf8(espacioBeto)));
        decir(QStringLiteral("  invitado       %1  %2 / %3")
                  .arg(QString::fromUtf8(nombreCaro), QString::fromUtf8(usuarioCaro), QString::fromUtf8(claveCaro)));
        decir(QStringLiteral("NAS accounts: %1 / %2, %3 / %4")
                  .arg(QString::fromUtf8(usuarioNasAna), QString::fromUtf8(claveNasAna), QString::fromUtf8(usuarioNasBeto),
                       QString::fromUtf8(claveNasBeto)));
    }
    // Stdout into a pipe or a file is buffered in blocks; without the flush, a program waiting for
    // the address would see nothing while the server runs.
    std::fflush(stdout);

    std::signal(SIGINT, alTerminar);
    std::signal(SIGTERM, alTerminar);
    QTimer vigia;
    // Runs inside the event loop, where `quit()` may be called; a signal is noticed within about
    // 200 ms.
    QObject::connect(&vigia, &QTimer::timeout, &app, [&] {
        if (terminar)
            app.quit();
    });
    vigia.start(200);
    const int resultado = app.exec();
    // Reached once the loop has ended, while `servidor` and the application object still exist.
    servidor.parar();
    return resultado;
}
