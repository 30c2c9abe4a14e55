#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Showcase
{
/// The classes that derive from `Base` and have entered themselves, each from its own file, so that no list names them.
template <class Base, class... Arguments>
class Registry
{
public:
    /// Defining one of these enters a class. Lower orders are made first.
    template <class Derived>
    struct Entry
    {
        explicit Entry(int nOrder = 0)
        {
            Makers()[{nOrder, typeid(Derived).name()}] = [](Arguments... arguments) -> std::unique_ptr<Base> {
                return std::make_unique<Derived>(arguments...);
            };
        }
    };

    /// Appends one of each. Each can find those before it in `objects` while it is being made.
    static void MakeAll(std::vector<std::unique_ptr<Base>>& objects, Arguments... arguments)
    {
        for (const auto& [order, make] : Makers())
            objects.push_back(make(arguments...));
    }

private:
    static auto& Makers()
    {
        static std::map<std::pair<int, std::string_view>, std::unique_ptr<Base> (*)(Arguments...)> s_makers;
        return s_makers;
    }
};
} // namespace Showcase
