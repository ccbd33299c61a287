#pragma once

#include <any>

namespace zt {

// How the modal prompt hands an object, such as an Error, to the content that it shows.
class IContentInjectable {
public:
    virtual ~IContentInjectable() = default;
    virtual void Inject(std::any content) = 0;
};

} // namespace zt
