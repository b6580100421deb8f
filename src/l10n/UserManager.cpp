/*
 * Holds the process-wide current user; each setter compares first, so OnChange fires only when a
 * value really changes.
 */
#include "UserManager.h"

void TUserManager::SetUser(const TUser &user)
{
    if (user == FUser)
        return;
    FUser = user;
    Fire();
}

void TUserManager::SetUserName(const QString &name)
{
    if (name == FUser.Name)
        return;
    FUser.Name = name;
    Fire();
}

void TUserManager::SetUserLevel(TUserLevel level)
{
    if (level == FUser.Level)
        return;
    FUser.Level = level;
    Fire();
}

void TUserManager::Fire() const
{
    if (OnChange)
        OnChange();
}

TUserManager &UserManager()
{
    // Built on the first call; every later call returns this same object.
    static TUserManager manager;
    return manager;
}
