/*
 * Ties one window to a shared context. The manager joins the context's list when constructed and
 * leaves it when destroyed, unless the context is gone first. The Data table lines given by
 * SetStrings are parsed once in Loaded. SetStringResources and SetCtrlLevels then walk the form's
 * components and apply texts and enabled states from that table. A language notice from the
 * context repeats the text pass. Settings are read and written under the context's key, its
 * Options subkey or named subkeys; while a write batch is set, current-user writes go through it.
 */
#include "FormManager.h"

#include "FormTexts.h"
#include "LangStr.h"
#include "WindowPlacement.h"

#include <QMenu>
#include <QMetaMethod>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace {

// Only direct children are tested: a match marks an embedded window or frame that its own manager
// serves.
bool CarriesOwnManager(const QObject *object)
{
    for (const QObject *child : object->children()) {
        if (qobject_cast<const TFormManager *>(child))
            return true;
    }
    return false;
}

// Depth-first, each parent before its children. A manager object, including this one as the form's
// child, is skipped. So is any subtree whose root carries its own manager.
void CollectComponents(const QObject *parent, QObjectList &components)
{
    for (QObject *child : parent->children()) {
        if (qobject_cast<TFormManager *>(child) || CarriesOwnManager(child))
            continue;
        components << child;
        CollectComponents(child, components);
    }
}

} // namespace

TFormManager::TFormManager(QWidget *form, TFormContext &context)
    : QObject(form), FForm(form), FContext(&context)
{
    context.Join(this);
}

TFormManager::~TFormManager()
{
    // FContext is null when the context was destroyed first and already cleared it.
    if (FContext)
        FContext->Leave(this);
}

QWidget *TFormManager::Form() const
{
    return FForm;
}

void TFormManager::Change(int changeId)
{
    // Changed goes out for every id before any default handling. LanguageChange follows only for a
    // language notice, after the texts are reapplied.
    emit Changed(changeId);
    if (changeId == fcLanguage) {
        if (FAutoRes)
            SetStringResources();
        emit LanguageChange();
    }
}

void TFormManager::SetStrings(const QStringList &lines)
{
    // Once Loaded has parsed the lines they are frozen: a later call changes neither FLines nor
    // the parsed table.
    if (!FLoaded)
        FLines = lines;
}

void TFormManager::Loaded()
{
    // Parsing runs only on the first call; later calls reapply texts and levels from the same
    // table.
    if (!FLoaded) {
        FStrings.Parse(FLines);
        FLoaded = true;
    }
    if (FAutoRes)
        SetStringResources();
    if (FAutoLevel)
        SetCtrlLevels();
}

QObjectList TFormManager::OwnedComponents() const
{
    QObjectList components;
    if (FForm)
        CollectComponents(FForm, components);
    return components;
}

void TFormManager::SetStringResources()
{
    if (!FForm)
        return;
    // An unnamed form is not looked up. The caption changes only for a top-level window with a
    // positive string id and a non-empty text.
    const TFormItem *own = FForm->objectName().isEmpty() ? nullptr : FStrings.Find(FForm->objectName());
    if (FForm->isWindow() && own && own->ResID > 0) {
        const QString caption = GetLangStr(own->ResID, QString());
        if (!caption.isEmpty())
            FForm->setWindowTitle(caption);
    }
    for (QObject *component : OwnedComponents()) {
        if (component->objectName().isEmpty())
            continue;
        // Components without a name or without an entry keep their current text.
        if (const TFormItem *item = FStrings.Find(component->objectName()))
            FormTexts::Apply(component, item->ResID);
    }
}

void TFormManager::SetCtrlLevels()
{
    // Tested once per pass. With a receiver connected, each control's state is left to the
    // receiver and nothing is enabled or disabled here.
    const bool reported = isSignalConnected(QMetaMethod::fromSignal(&TFormManager::LevelChange));
    for (QObject *component : OwnedComponents()) {
        auto *control = qobject_cast<QWidget *>(component);
        // Menus only carry their items; like actions they keep their state.
        if (!control || qobject_cast<QMenu *>(control) || control->objectName().isEmpty())
            continue;
        const TFormItem *item = FStrings.Find(control->objectName());
        if (!item)
            continue;
        // For example, an entry with LevelID 2 is enabled while CurrentUserLevel is 0, 1 or 2, and
        // disabled at 3.
        const bool enabled = item->LevelID >= CurrentUserLevel;
        if (reported)
            emit LevelChange(control, enabled);
        else
            control->setEnabled(enabled);
    }
}

void TFormManager::AddCtrl(const QString &name, int32_t resId, TUserLevel userLevel)
{
    FStrings.Add(name, TFormItem{resId, userLevel});
    if (FAutoRes)
        SetStringResources();
    if (FAutoLevel)
        SetCtrlLevels();
}

void TFormManager::DelCtrl(const QString &name)
{
    // The component keeps the text and enabled state last applied; only later passes ignore it.
    FStrings.Remove(name);
}

int32_t TFormManager::GetCtrlResID(const QString &name) const
{
    const TFormItem *item = FStrings.Find(name);
    return item ? item->ResID : -1;
}

TUserLevel TFormManager::GetCtrlUserLevel(const QString &name) const
{
    const TFormItem *item = FStrings.Find(name);
    // A missing name gives ulAdmin here, while IsCtrlEnabled gives false for the same name.
    return item ? static_cast<TUserLevel>(item->LevelID) : ulAdmin;
}

bool TFormManager::IsCtrlEnabled(const QString &name) const
{
    const TFormItem *item = FStrings.Find(name);
    return item && item->LevelID >= CurrentUserLevel;
}

TLanguage TFormManager::ReadLanguage() const
{
    // An empty key skips the lookup. The current user's value wins over the machine-wide one, and
    // a root without a "Language" integer is passed over.
    const QString key = RegistryKey();
    if (key.isEmpty())
        return laEnglish;
    for (TRegistryRoot root : {TRegistryRoot::CurrentUser, TRegistryRoot::LocalMachine}) {
        if (const auto code = TRegistryKey(root, key).ReadInteger(QStringLiteral("Language")))
            return CodeToLanguage(*code);
    }
    return laEnglish;
}

void TFormManager::WriteLanguage(TLanguage language) const
{
    if (RegistryKey().isEmpty())
        return;
    // Written for the current user only; ReadLanguage also consults the machine-wide root when
    // reading.
    WriteKey(TRegistryRoot::CurrentUser, RegistryKey())
        ->WriteInteger(QStringLiteral("Language"), LanguageToCode(language));
}

void TFormManager::ReadPlacement(QWidget *form) const
{
    if (!form || RegistryKey().isEmpty())
        return;
    // Only the current user's key is read; a missing key leaves the form's geometry untouched.
    const TRegistryKey key(TRegistryRoot::CurrentUser, RegistryKey());
    if (!key.Exists())
        return;
    const TWindowPlacement placement = WindowPlacement::Read(key);
    // A stored normal rectangle whose left is not below its right, e.g. 0 and 0, is ignored.
    if (placement.NormLeft < placement.NormRight)
        WindowPlacement::Apply(*form, placement);
}

void TFormManager::WritePlacement(QWidget *form) const
{
    if (!form || RegistryKey().isEmpty())
        return;
    WindowPlacement::Write(*WriteKey(TRegistryRoot::CurrentUser, RegistryKey()), WindowPlacement::Take(*form));
}

void TFormManager::ReadPlacementEx(const QString &key, QWidget *form) const
{
    if (!form)
        return;
    // There is no empty-key check here: with an empty context key the path becomes "\" followed by
    // KEY.
    const TRegistryKey subKey(TRegistryRoot::CurrentUser, FContext->SubKey(key));
    if (!subKey.Exists())
        return;
    // A value missing from a subkey written whole can only come from a hand
    // edit; it takes the same default as in the main key.
    const TWindowPlacement placement = WindowPlacement::Read(subKey);
    if (placement.NormLeft < placement.NormRight)
        WindowPlacement::Apply(*form, placement);
}

void TFormManager::WritePlacementEx(const QString &key, QWidget *form) const
{
    if (!form)
        return;
    WindowPlacement::Write(*WriteKey(TRegistryRoot::CurrentUser, FContext->SubKey(key)),
                           WindowPlacement::Take(*form));
}

bool TFormManager::ReadOption(const QString &valueName, bool defaultValue) const
{
    return ReadOptionEx(TRegistryRoot::CurrentUser, valueName, defaultValue);
}

int32_t TFormManager::ReadOption(const QString &valueName, int32_t defaultValue) const
{
    return ReadOptionEx(TRegistryRoot::CurrentUser, valueName, defaultValue);
}

double TFormManager::ReadOption(const QString &valueName, double defaultValue) const
{
    return ReadOptionEx(TRegistryRoot::CurrentUser, valueName, defaultValue);
}

QString TFormManager::ReadOption(const QString &valueName, const QString &defaultValue) const
{
    return ReadOptionEx(TRegistryRoot::CurrentUser, valueName, defaultValue);
}

QString TFormManager::ReadOption(const QString &valueName, const char *defaultValue) const
{
    // The literal becomes a QString read as UTF-8, so the QString overload does the work.
    return ReadOption(valueName, QString::fromUtf8(defaultValue));
}

bool TFormManager::ReadOptionEx(TRegistryRoot root, const QString &valueName, bool defaultValue) const
{
    // An empty result from the Options key under ROOT yields DEFAULTVALUE; the other types follow
    // the same rule.
    return TRegistryKey(root, FContext->OptionsKey()).ReadBool(valueName).value_or(defaultValue);
}

int32_t TFormManager::ReadOptionEx(TRegistryRoot root, const QString &valueName, int32_t defaultValue) const
{
    return TRegistryKey(root, FContext->OptionsKey()).ReadInteger(valueName).value_or(defaultValue);
}

double TFormManager::ReadOptionEx(TRegistryRoot root, const QString &valueName, double defaultValue) const
{
    return TRegistryKey(root, FContext->OptionsKey()).ReadFloat(valueName).value_or(defaultValue);
}

QString TFormManager::ReadOptionEx(TRegistryRoot root, const QString &valueName, const QString &defaultValue) const
{
    return TRegistryKey(root, FContext->OptionsKey()).ReadString(valueName).value_or(defaultValue);
}

void TFormManager::WriteOption(const QString &valueName, bool value) const
{
    WriteOptionEx(TRegistryRoot::CurrentUser, valueName, value);
}

void TFormManager::WriteOption(const QString &valueName, int32_t value) const
{
    WriteOptionEx(TRegistryRoot::CurrentUser, valueName, value);
}

void TFormManager::WriteOption(const QString &valueName, double value) const
{
    WriteOptionEx(TRegistryRoot::CurrentUser, valueName, value);
}

void TFormManager::WriteOption(const QString &valueName, const QString &value) const
{
    WriteOptionEx(TRegistryRoot::CurrentUser, valueName, value);
}

void TFormManager::WriteOption(const QString &valueName, const char *value) const
{
    WriteOption(valueName, QString::fromUtf8(value));
}

void TFormManager::WriteOptionEx(TRegistryRoot root, const QString &valueName, bool value) const
{
    WriteKey(root, FContext->OptionsKey())->WriteBool(valueName, value);
}

void TFormManager::WriteOptionEx(TRegistryRoot root, const QString &valueName, int32_t value) const
{
    WriteKey(root, FContext->OptionsKey())->WriteInteger(valueName, value);
}

void TFormManager::WriteOptionEx(TRegistryRoot root, const QString &valueName, double value) const
{
    WriteKey(root, FContext->OptionsKey())->WriteFloat(valueName, value);
}

void TFormManager::WriteOptionEx(TRegistryRoot root, const QString &valueName, const QString &value) const
{
    WriteKey(root, FContext->OptionsKey())->WriteString(valueName, value);
}

std::unique_ptr<TRegistryKey> TFormManager::WriteKey(TRegistryRoot root, const QString &keyPath) const
{
    // The batch serves only the current user's root; writes to other roots go straight to the
    // store even while a batch is set.
    if (FWriteBatch && root == TRegistryRoot::CurrentUser)
        return std::make_unique<TRegistryKey>(*FWriteBatch, keyPath);
    return std::make_unique<TRegistryKey>(root, keyPath);
}
