#include "cadsim/acaddocument.h"

#include "cadsim/acadapplication.h"
#include "cadsim/acadviewport.h"
#include "cadsim/cadsystem.h"
#include "cadsim/dwgfile.h"
#include "platform/winpath/winpath.h"

namespace cadsim {

AcadDocument::AcadDocument(AcadApplication *application, QObject *parent, const QString &name)
    : CadObject(application, parent)
    , mName(name)
    , mViewport(new AcadViewport(application, this))
{
}

void AcadDocument::SendCommand(const QString &command)
{
    system()->receiveCommand(Journal::Kind::Command, command);
}

QVariant AcadDocument::GetVariable(const QString &name) const
{
    const QVariant value = system()->variable(name);
    if (!value.isValid())
        fail(QStringLiteral("Fehler beim Abrufen der Systemvariablen %1.").arg(name));
    return value;
}

void AcadDocument::New(const QString &templateFile)
{
    renew(templateFile);
}

void AcadDocument::Open(const QString &file)
{
    load(winpath::Environment::instance().absolute(file));
}

void AcadDocument::Save()
{
    writeTo(mFullName.isEmpty() ? winpath::join(winpath::Environment::instance().currentDir(), mName) : mFullName);
}

void AcadDocument::SaveAs(const QString &file)
{
    writeTo(winpath::Environment::instance().absolute(file));
}

void AcadDocument::load(const QString &file)
{
    const winpath::Environment &environment = winpath::Environment::instance();
    if (!environment.isFile(file))
        fail(QStringLiteral("Die Datei %1 wurde nicht gefunden.").arg(file));
    if (!DwgFile::read(environment.resolve(file)))
        fail(QStringLiteral("%1 ist keine gültige Zeichnungsdatei.").arg(file));
    mFullName = file;
    mName = winpath::fileName(file);
    system()->notifyChanged();
}

void AcadDocument::renew(const QVariant &templateFile)
{
    const QString name = templateFile.isValid() ? textArgument(templateFile, QStringLiteral("New")) : QString();
    if (!name.isEmpty() && !winpath::Environment::instance().isFile(name))
        fail(QStringLiteral("Die Vorlage %1 wurde nicht gefunden.").arg(name));
    mName = application()->nextDrawingName();
    mFullName.clear();
    system()->notifyChanged();
}

void AcadDocument::writeTo(const QString &windowsPath)
{
    const winpath::Environment &environment = winpath::Environment::instance();
    const QString path = winpath::normalize(windowsPath);
    if (!environment.isDir(winpath::folderOf(path)))
        fail(QStringLiteral("Die Datei %1 kann nicht gespeichert werden: der Ordner fehlt.").arg(path));
    DwgFile drawing;
    drawing.magic = system()->release() == Release::R15 ? DwgFile::kMagic2000 : DwgFile::kMagic14;
    drawing.preview = DwgFile::sketch(winpath::fileName(path));
    QString error;
    if (!drawing.write(environment.resolve(path), &error))
        fail(QStringLiteral("Die Datei %1 kann nicht gespeichert werden: %2").arg(path, error));
    mFullName = path;
    mName = winpath::fileName(path);
    system()->notifyChanged();
}

} // namespace cadsim
