# Builds Docs for Windows and makes its installer. Run from a "x64 Native Tools Command Prompt for
# VS 2022" (PowerShell), with QTDIR set to the Qt online installer's MSVC kit (for example
# C:\Qt\6.4.3\msvc2019_64) and VCPKG_ROOT to a vcpkg checkout; Inno Setup 6 must be installed.
# Writes build\windows\paquete\Docs (the program, ready to run) and the installer next to it.
$ErrorActionPreference = 'Stop'
Set-Location (Join-Path $PSScriptRoot '..')

foreach ($variable in 'QTDIR', 'VCPKG_ROOT') {
    if (-not (Test-Path "env:$variable")) { throw "$variable is not set (see README.md, Building on Windows)" }
}
$iscc = Join-Path ${env:ProgramFiles(x86)} 'Inno Setup 6\ISCC.exe'
if (-not (Test-Path $iscc)) { throw "Inno Setup 6 is not installed ($iscc)" }

cmake --preset windows
if ($LASTEXITCODE) { throw 'configuring failed' }
cmake --build --preset windows --target Docs docs-cli
if ($LASTEXITCODE) { throw 'building failed' }

$version = (Select-String -Path CMakeLists.txt -Pattern 'project\(Docs VERSION ([0-9.]+)').Matches[0].Groups[1].Value
$compilacion = 'build\windows'
$salida = Join-Path $compilacion 'paquete'
$carpeta = Join-Path $salida 'Docs'
if (Test-Path $carpeta) { Remove-Item -Recurse -Force $carpeta }
New-Item -ItemType Directory -Force $carpeta | Out-Null

# The two programs and every library of ours (the QML modules' own plugins are not needed: each
# module's library registers its types when the host loads it) plus vcpkg's, which the build copied.
Copy-Item (Join-Path $compilacion 'runner\Docs.exe'), (Join-Path $compilacion 'docs_cli\docs-cli.exe') $carpeta
Get-ChildItem $compilacion -Recurse -Filter *.dll |
    Where-Object { $_.FullName -notlike '*\qml\*' -and $_.FullName -notlike '*\tests\*' } |
    Copy-Item -Destination $carpeta -Force

# Qt itself, with the QML modules our screens import, found by scanning their sources.
& (Join-Path $env:QTDIR 'bin\windeployqt.exe') --release --compiler-runtime `
    --qmldir trebo_nas --qmldir docs_ondrel --dir $carpeta (Join-Path $carpeta 'Docs.exe')
if ($LASTEXITCODE) { throw 'windeployqt failed' }

& $iscc "/DCarpeta=$((Resolve-Path $carpeta).Path)" "/DSalida=$((Resolve-Path $salida).Path)" `
    "/DIcono=$((Resolve-Path (Join-Path $compilacion 'runner\docs.ico')).Path)" "/DVersion=$version" `
    runner\windows\docs.iss
if ($LASTEXITCODE) { throw 'Inno Setup failed' }
Write-Host "Installer written to $salida"
