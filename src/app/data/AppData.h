#pragma once

#include "kernel/record/AppDataHelper.h"

namespace sorrelwick {

class AdDataController;
class CoreDataController;
class GameDataController;

/// The game's object records, which are saved with every save of the data records. Each controller is
/// registered under `AppDataAttribute` by its own folder.
class AppData {
public:
    /// These throw before `LoadAppDatas`. They are templates so that a caller includes only the one it uses.
    template <class Controller = CoreDataController>
    static Controller& CoreData() {
        return Require<Controller>();
    }
    template <class Controller = AdDataController>
    static Controller& AdData() {
        return Require<Controller>();
    }
    template <class Controller = GameDataController>
    static Controller& GameData() {
        return Require<Controller>();
    }

    static void LoadAppDatas() { AppDataHelper::Instance().LoadDatas(); }
    /// Writes them, and all other records, to the disk.
    static void SaveAppDatas();
    static void ResetAppDatas() { AppDataHelper::Instance().ResetDatas(); }
    static void DeleteAppDatas() { AppDataHelper::Instance().DeleteDatas(); }

    static void OnTablePreReadDone();
    static void OnTableDelayReadDone();

private:
    template <class Controller>
    static Controller& Require() {
        using Data = std::remove_cvref_t<decltype(std::declval<Controller>().Data())>;
        if (auto* controller = AppDataHelper::GetController<Data, Controller>())
            return *controller;
        ThrowNotLoaded(typeid(Data));
    }
    [[noreturn]] static void ThrowNotLoaded(const std::type_info& dataType);
};

} // namespace sorrelwick
