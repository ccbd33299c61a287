/*
 * Puts argument lists into index order when they are built, so that a reader can simply walk them.
 * The two lists are numbered separately, each from 0.
 */
#include "game/core/LocalizationArguments.h"

namespace zt {
namespace {

using List = MixedLocalizationArguments::List;

std::shared_ptr<const List> InIndexOrder(const List& arguments) {
    // Null stands for an empty list: the Has methods test for it, and two sets without arguments
    // compare equal.
    if (arguments.empty()) return nullptr;
    // There are as many slots as entries, so indexes 2, 0, 1 fill the list exactly, and a repeated
    // index is caught by its filled slot.
    auto ordered = std::make_shared<List>(arguments.size());
    for (const LocalizationArgumentInput& argument : arguments) {
        LocalizationArgumentInput& slot = At(*ordered, argument.Index());
        if (slot.IsSet())
            throw Error(ErrorKind::InvalidOperation,
                        Format("duplicate arg with index {0} with value {1}", argument.Index(), argument.String));
        slot = argument;
    }
    return ordered;
}

} // namespace

MixedLocalizationArguments::MixedLocalizationArguments(const List& argsToResolve, const List& resolvedArgs)
    : ArgumentsToResolveOrdered(InIndexOrder(argsToResolve)), ResolvedArgumentsOrdered(InIndexOrder(resolvedArgs)) {}

int MixedLocalizationArguments::GetTotalArgsCount() const {
    auto count = [](const std::shared_ptr<const List>& list) { return list ? static_cast<int>(list->size()) : 0; };
    return count(ArgumentsToResolveOrdered) + count(ResolvedArgumentsOrdered);
}

} // namespace zt
