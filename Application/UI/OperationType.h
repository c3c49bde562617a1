#pragma once
// The operation types as the engine sends them, and the groups the windows
// and pages decide by. Every decision on a type goes through these names.

#include "Application/Engine/CInstallationController.h"

using OperationType = CInstallationController::operationType;

namespace OperationKind {

// A package installation with language, welcome and licence pages.
constexpr bool isPackageInstallation(OperationType type)
{
    return type == CInstallationController::OPERATION_TYPE_INSTALL ||
           type == CInstallationController::OPERATION_TYPE_MINOR_UPGRADE;
}

// Anything that installs the product: a package or a patch update.
constexpr bool isInstallation(OperationType type)
{
    return isPackageInstallation(type) || type == CInstallationController::OPERATION_TYPE_PATCH_UPDATE;
}

// The maintenance menu and what it leads to.
constexpr bool isMaintenance(OperationType type)
{
    return type == CInstallationController::OPERATION_TYPE_MAINTENANCE ||
           type == CInstallationController::OPERATION_TYPE_UNINSTALL ||
           type == CInstallationController::OPERATION_TYPE_REPAIR ||
           type == CInstallationController::OPERATION_TYPE_ADDON_INSTALL;
}

// A removal or repair: ends on the complete page, goes back to the menu.
constexpr bool isRemovalOrRepair(OperationType type)
{
    return type == CInstallationController::OPERATION_TYPE_UNINSTALL ||
           type == CInstallationController::OPERATION_TYPE_REPAIR;
}

// A run served from the update server: a patch update or a web installation.
constexpr bool isWebUpdate(OperationType type)
{
    return type == CInstallationController::OPERATION_TYPE_PATCH_UPDATE ||
           type == CInstallationController::OPERATION_TYPE_WEB_INSTALLATION;
}

// The web installer, which downloads the full installer.
constexpr bool isWebInstallation(OperationType type)
{
    return type == CInstallationController::OPERATION_TYPE_WEB_INSTALLATION;
}

// Pages headed by the product's name.
constexpr bool hasProductHeader(OperationType type)
{
    return isInstallation(type) || isWebUpdate(type);
}

} // namespace OperationKind
